CREATE VIEW huangdao AS
SELECT d.gn AS gn, d.nn AS nn, d.suici AS suici,
       t1.t AS tszf, t2.t AS wuhang, t3.t AS cong, t4.t AS pzbj,
       t5.t AS jsyq, t6.t AS yi, t7.t AS xsyq, t8.t AS ji
FROM hd_day d
JOIN hd_text t1 ON t1.id = d.tszf JOIN hd_text t2 ON t2.id = d.wuhang
JOIN hd_text t3 ON t3.id = d.cong JOIN hd_text t4 ON t4.id = d.pzbj
JOIN hd_text t5 ON t5.id = d.jsyq JOIN hd_text t6 ON t6.id = d.yi
JOIN hd_text t7 ON t7.id = d.xsyq JOIN hd_text t8 ON t8.id = d.ji;
